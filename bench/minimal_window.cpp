// SPDX-License-Identifier: MIT
// The least a Qt Widgets program can show for the calculator: one frameless
// window of the main window's size with two line edits in the same places.
// The start-up benchmark measures Brevina beside it, the paste benchmark
// Brevina's fields beside these bare line edits.
//
//   brevina-minimal-window [MAX_LENGTH | unlimited]
//
// sets both line edits' maximum length (Qt's default, 32767, without it).
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include <limits>

namespace {

constexpr int windowWidth = 292;
constexpr int windowHeight = 120;

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(windowWidth, windowHeight);
    auto* crowns = new QLineEdit(QStringLiteral("Sk"), &window);
    crowns->setGeometry(12, 87, 112, 20);
    auto* euros = new QLineEdit(QStringLiteral("€"), &window);
    euros->setGeometry(166, 88, 112, 20);
    if (argc > 1) {
        const QString limit = QString::fromLocal8Bit(argv[1]);
        const int maxLength = limit == QLatin1String("unlimited") ? std::numeric_limits<int>::max() : limit.toInt();
        crowns->setMaxLength(maxLength);
        euros->setMaxLength(maxLength);
    }
    crowns->setFocus();
    window.show();
    return QApplication::exec();
}
