#pragma once
// Every form of the library, each made ready to show as its driver shows
// it: what the backends' rendering tests open one after the other.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/form.h"

namespace koraie::test {

struct FormCase {
  int templateId;
  std::function<std::unique_ptr<ui::Form>()> make;
};

// `folder` is an existing folder that the folder forms start in.
std::vector<FormCase> EveryForm(const std::string& folder);

}  // namespace koraie::test
