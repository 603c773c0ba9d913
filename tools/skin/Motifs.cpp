#include "Motifs.h"
