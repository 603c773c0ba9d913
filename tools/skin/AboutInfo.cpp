#include "Pictures.h"
#include "SkinCanvas.h"
namespace skin {
QImage drawAboutInfo(int scale) { return makeCanvas({479, 256}, scale, Qt::white); }
}
