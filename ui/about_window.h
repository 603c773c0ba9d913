// The about window: a tool window with the caption "O programe...", created
// hidden at start and only ever shown and hidden afterwards.
#pragma once

#include <QWidget>

class TfrmAbout : public QWidget {
    Q_OBJECT

public:
    explicit TfrmAbout(QWidget* parent = nullptr);

    // Shows the window in front of the others with the focus in it.
    void Show();
};
