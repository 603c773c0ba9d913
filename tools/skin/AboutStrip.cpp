#include "Pictures.h"
#include "SkinCanvas.h"
namespace skin {
QImage drawAboutStrip(int scale) { return makeCanvas({479, 88}, scale, Qt::white); }
}
