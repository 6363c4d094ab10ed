// Kind of a tax case (value type): an int code, UNGESETZT (-99) when unset,
// and a text. Built from a code alone, the text is the code in decimal.
//
// compare: when both codes are set, by code; otherwise by the texts without
// regard to case (ASCII letters). 0 means equal, <0 / >0 order the values.
#pragma once

#include "vemo/HostExport.h"

#include <string>

namespace vemo {
namespace data {

class VEMOHOST_API Unterfallart {
public:
    static constexpr int UNGESETZT = -99;

    Unterfallart(); // unset code, empty text
    explicit Unterfallart(int code);
    explicit Unterfallart(const std::string& text); // code unset
    Unterfallart(int code, const std::string& text);

    int getCode() const { return code_; }
    bool isGesetzt() const { return code_ != UNGESETZT; }
    const std::string& getText() const { return text_; }

    int compare(const Unterfallart& other) const;
    bool operator==(const Unterfallart& other) const { return compare(other) == 0; }
    bool operator!=(const Unterfallart& other) const { return compare(other) != 0; }

private:
    int code_;
    std::string text_;
};

} // namespace data
} // namespace vemo
