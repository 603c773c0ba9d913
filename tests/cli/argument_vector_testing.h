// SPDX-License-Identifier: MIT
// Arguments as a test writes them (a QStringList) turned into the argv span
// the converter reads; the strings live as long as this object.
#pragma once

#include <QStringList>

#include <span>
#include <string>
#include <vector>

class ArgumentVector {
public:
    explicit ArgumentVector(const QStringList& arguments)
    {
        for (const QString& argument : arguments)
            storage_.push_back(argument.toStdString());
        for (const std::string& argument : storage_)
            pointers_.push_back(argument.c_str());
    }

    std::span<const char* const> span() const { return pointers_; }

private:
    std::vector<std::string> storage_;
    std::vector<const char*> pointers_;
};
