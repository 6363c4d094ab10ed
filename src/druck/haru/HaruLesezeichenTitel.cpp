#include "druck/haru/HaruLesezeichenTitel.h"

#include "util/PrintLog.h"
#include "util/PrintUtil.h"

#include <hpdf_consts.h>

static_assert(HARU_MAX_LESEZEICHEN_TITEL == HPDF_LIMIT_MAX_STRING_LEN, "the library's string limit");

std::string HaruLesezeichenTitel_gekuerzt(const std::string& titel, const std::string& name) {
    if (titel.size() <= HARU_MAX_LESEZEICHEN_TITEL) {
        return titel;
    }
    VEMOPRINT_LOG_ERROR(name.size() + 160, "Lesezeichen >%s< %s ist zu lang - auf %u Zeichen gekuerzt", name.c_str(),
                        PrintUtil_valueLengthText(titel).c_str(), static_cast<unsigned>(HARU_MAX_LESEZEICHEN_TITEL));
    return titel.substr(0, HARU_MAX_LESEZEICHEN_TITEL);
}
