// Selects the arithmetic behind Extended. On x86 the processor's long double
// is the 80-bit format itself; other processors are not supported yet.
#pragma once

#include <cfloat>

#if LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384
namespace brevina::extended_backend {
using Value = long double;
}
#else
#error "Brevina needs the 80-bit extended long double of x86 processors (LDBL_MANT_DIG == 64)."
#endif
