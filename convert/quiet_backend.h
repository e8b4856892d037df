#pragma once
// The dialog layer's backend for a program that shows no form: the
// translation routines show a wait cursor, which here shows nothing.
namespace koraie::convert {

// Installs the quiet backend for the rest of the process.
void UseQuietBackend();

}  // namespace koraie::convert
