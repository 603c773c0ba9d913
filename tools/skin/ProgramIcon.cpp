#include "Pictures.h"
#include "SkinCanvas.h"
namespace skin {
QImage drawProgramIcon(int scale) { return makeCanvas({32, 32}, scale, Qt::transparent, QImage::Format_ARGB32); }
}
