// A named statement of a .sql file.
#pragma once

#include <QString>

struct SqlText {
    const char* name;
    const char* text;

    QString Text() const { return QString::fromUtf8(text); }
    operator QString() const { return Text(); }
};
