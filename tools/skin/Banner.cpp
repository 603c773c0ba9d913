#include "Pictures.h"
#include "SkinCanvas.h"
namespace skin {
QImage drawBanner(int scale) { return makeCanvas({294, 46}, scale, Qt::white); }
}
