// Visibility of the host library's symbols: libraries that build with hidden
// visibility still see the host's classes, type information and functions.
#pragma once

#define VEMOHOST_API __attribute__((visibility("default")))
