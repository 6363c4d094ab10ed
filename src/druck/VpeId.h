// Ids of the 26 predefined text styles of DruckText::setVPE.
#pragma once

#include <cstdint>

enum VpeId : int32_t {
    VPE_1 = 1, VPE_2, VPE_3, VPE_4, VPE_5, VPE_6, VPE_7, VPE_8, VPE_9, VPE_10, VPE_11, VPE_12, VPE_13,
    VPE_14, VPE_15, VPE_16, VPE_17, VPE_18, VPE_19, VPE_20, VPE_21, VPE_22, VPE_23, VPE_24, VPE_25, VPE_26
};
