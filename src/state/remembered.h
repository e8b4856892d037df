#pragma once
// One operation's copy of a process-wide record of remembered choices: read
// when the operation starts, written back when it ends, however it ends. In
// between the operation works on its copy and hands it down as a value.
namespace koraie::state {

template <typename Record, Record& (*TheRecord)()>
class Remembered {
 public:
  Remembered() : copy_(TheRecord()) {}
  ~Remembered() { TheRecord() = copy_; }
  Remembered(const Remembered&) = delete;
  Remembered& operator=(const Remembered&) = delete;

  Record& operator*() { return copy_; }
  Record* operator->() { return &copy_; }

 private:
  Record copy_;
};

}  // namespace koraie::state
