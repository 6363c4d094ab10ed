// Host XML helpers (stand-in).
#pragma once

#include "vemo/HostExport.h"

#include <xercesc/util/XercesDefs.hpp>

#include <string>

namespace vemo {
namespace xml {

class VEMOHOST_API XmlUtils {
public:
    // Makes xmlText ready for the parser's memory input: the text keeps its
    // bytes (textEncoding) and carries an XML declaration that names
    // textEncoding; an existing declaration's encoding is replaced, a missing
    // declaration is added. ownEncoding is the caller's internal encoding and
    // only used when textEncoding is empty.
    static std::string convertXmlEncoding(const std::string& ownEncoding, const std::string& xmlText,
                                          const std::string& textEncoding);
};

// Converts a parser's zero-terminated 16-bit text. Characters outside
// ISO-8859-15 become '?'. A null text converts to "".
class VEMOHOST_API StrX {
public:
    explicit StrX(const XMLCh* text);
    const std::string& toLatin9() const { return latin9_; }

private:
    std::string latin9_;
};

} // namespace xml
} // namespace vemo
