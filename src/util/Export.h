// Visibility of the component's symbols: everything is hidden unless marked.
#pragma once

#define VEMOPRINT_API __attribute__((visibility("default")))
