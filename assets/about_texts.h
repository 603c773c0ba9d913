// SPDX-License-Identifier: MIT
// The texts of the about window's two pictures, in one place for the tool
// that draws them (tools/skin), for the window, which gives them to screen
// readers as text, and for the web page's about panel, which shows them as
// text (web/page/build/about_text.mjs reads this file). Each block is a
// list of lines as the picture breaks them; where a block has a bold
// heading, it is the first line.
#pragma once

#include <QString>
#include <QStringList>

namespace aboutTexts {

// Brevina's two-line slogan, in capitals: in the mark at the left of the
// advertisement strip, and on the main window's banner.
inline QStringList slogan() { return {QStringLiteral("KORUNY NA EURÁ"), QStringLiteral("RÝCHLO A PRESNE")}; }

// The advertisement strip (Image2).
inline QStringList advert()
{
    return {
        QStringLiteral("Ďalšie praktické programy pre domácnosť"),
        QStringLiteral("aj kanceláriu si môžete stiahnuť na"),
        QStringLiteral("www.example.com/download"),
    };
}

// The information panel (Image1).
inline QString heading() { return QStringLiteral("Brevina 1.0 – prevodník korún na eurá od výrobcu Brevina"); }

inline QStringList introduction()
{
    return {
        QStringLiteral("Program prepočítava slovenské koruny na eurá a späť oficiálnym konverzným"),
        QStringLiteral("kurzom 30,126 SKK/EUR. Je bezplatný a môžete ho voľne šíriť."),
    };
}

inline QStringList maker()
{
    return {
        QStringLiteral("Výrobca:"),
        QStringLiteral("Brevina"),
        QStringLiteral("vývoj a predaj softvéru"),
        QStringLiteral("Hlavná 1, 000 00 Mesto"),
        QStringLiteral("www.example.com"),
        QStringLiteral("info@example.com"),
        QStringLiteral("tel.: +421 000 000 000"),
    };
}

inline QStringList disclaimer()
{
    return {
        QStringLiteral("Upozornenie:"),
        QStringLiteral("Výrobca nezodpovedá za škody vzniknuté"),
        QStringLiteral("inštaláciou alebo používaním programu."),
    };
}

inline QStringList instructions()
{
    return {
        QStringLiteral("Použitie programu:"),
        QStringLiteral("Sumu napíšte do poľa Sk alebo Euro."),
        QStringLiteral("Program ju ihneď prepočíta kurzom 30,126 SKK/EUR."),
        QStringLiteral("Výsledky môžete kopírovať a vkladať klávesmi Ctrl+C a Ctrl+V"),
        QStringLiteral("alebo pomocou pravého tlačidla myši."),
        QStringLiteral("Kliknutím na ikonu kľúča zvolíte počet desatinných miest."),
    };
}

// The instructions as the web page gives them, where a phone has no right
// mouse button and no Ctrl key: the page's about panel shows these instead.
inline QStringList instructionsOnPage()
{
    return {
        QStringLiteral("Použitie programu:"),
        QStringLiteral("Sumu napíšte do poľa Sk alebo Euro."),
        QStringLiteral("Program ju ihneď prepočíta kurzom 30,126 SKK/EUR."),
        QStringLiteral("Výsledky môžete kopírovať a vkladať ako v každom textovom poli: dlhým"),
        QStringLiteral("podržaním prsta na poli alebo klávesmi Ctrl+C a Ctrl+V."),
        QStringLiteral("Ťuknutím alebo kliknutím na ikonu kľúča zvolíte počet desatinných miest."),
    };
}

}  // namespace aboutTexts
