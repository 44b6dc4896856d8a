// The built-in functions of one row, shared by queries and blocks.
#pragma once

#include "host/database/values/Value.h"

namespace db {

struct Function {
    const char* name;
    size_t least, most;
    Type result; ///< Unknown: that of the first argument
    Variant (*body)(Arguments);
    bool seesNull = false; ///< otherwise a Null argument gives Null

    Variant operator()(Arguments arguments) const;
    void CheckCount(size_t count) const;
};

std::span<const Function> Functions();
const Function* FindFunction(const QString& name);

} // namespace db
