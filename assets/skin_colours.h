// SPDX-License-Identifier: MIT
// The colours of Brevina's skin, named once so that every picture agrees,
// and the windows' own marks drawn over the pictures with them.
#pragma once

#include <QColor>

namespace skin {

// The dark navy of the window frame, the title text, the input outlines and
// the about window's text.
inline const QColor navy{0x00, 0x33, 0x66};
inline const QColor white{0xff, 0xff, 0xff};
// The amounts typed and converted in the fields' white boxes, and their
// selection.
inline const QColor amountText{0x00, 0x00, 0x80};

// Title strip: its gradient runs from sky (top) to titleLight (bottom),
// above a navy line and one row of titleUnderline.
inline const QColor sky{0x00, 0x99, 0xff};
inline const QColor titleLight{0xf2, 0xfa, 0xff};
inline const QColor titleUnderline{0xc6, 0xe8, 0xff};

// Input panel: its gradient runs from panelTop down to sky.
inline const QColor panelTop{0x59, 0xbd, 0xff};

// Banner zones: sunny yellow at the left, a deep blue at the right, both
// inside a light blue frame.
inline const QColor bannerYellow{0xff, 0xce, 0x08};
inline const QColor bannerDeepBlue{0x00, 0x3a, 0x74};
inline const QColor bannerFrame{0xa9, 0xdb, 0xff};

// Buttons: a steel-blue border around a near-white face.
inline const QColor steelLight{0x8c, 0xb4, 0xdc};
inline const QColor steelDark{0x3a, 0x6a, 0x9c};
inline const QColor faceTop{0xff, 0xff, 0xff};
inline const QColor faceBottom{0xe2, 0xee, 0xf9};
// The colour a transparent picture leaves out: it must occur nowhere else.
inline const QColor transparentKey{0x00, 0x00, 0x00};

// The spanner of the options button.
inline const QColor spannerYellow{0xff, 0xd2, 0x1f};
inline const QColor spannerOrange{0xe0, 0x78, 0x00};

// Coins: a warm gold and a cool silver.
inline const QColor goldLight{0xff, 0xe8, 0x8a};
inline const QColor goldDark{0xc8, 0x8a, 0x00};
inline const QColor silverLight{0xf4, 0xf6, 0xf8};
inline const QColor silverDark{0x8e, 0x99, 0xa6};

// About window: the advertisement lines and the instructions block.
inline const QColor instructionGreen{0x00, 0x99, 0x00};

// The program icon at every size: a light blue calculator body in a dark
// outline, a grey display in a darker frame, and a navy euro sign.
inline const QColor iconOutline{0x12, 0x33, 0x5c};
inline const QColor iconBodyTop{0xe4, 0xf4, 0xff};
inline const QColor iconBodyBottom{0x7f, 0xc4, 0xff};
inline const QColor iconDisplayTop{0xe8, 0xeb, 0xee};
inline const QColor iconDisplayBottom{0xa9, 0xb0, 0xb8};
inline const QColor iconDisplayEdge{0x5d, 0x68, 0x75};
inline const QColor iconEuroNavy{0x0a, 0x25, 0x50};

}  // namespace skin
