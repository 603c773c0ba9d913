#include "about_window.h"

namespace {

constexpr int clientLeft = 370;
constexpr int clientTop = 247;
constexpr int clientWidth = 469;
constexpr int clientHeight = 334;

}  // namespace

TfrmAbout::TfrmAbout(QWidget* parent) : QWidget(parent, Qt::Tool)
{
    setWindowTitle(QStringLiteral("O programe..."));
    setFixedSize(clientWidth, clientHeight);
    move(clientLeft, clientTop);
}

void TfrmAbout::Show()
{
    show();
    raise();
    activateWindow();
}
