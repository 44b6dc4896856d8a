#include "finance/cnab/Record.h"

#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

QString Zeros(const Variant& value, int width)
{
    return PadLeft(value.AsString(), width, '0');
}

QString Blank(const Variant& value, int width)
{
    return PadRight(value.AsString(), width);
}

QString Cents(const Variant& value, int width)
{
    return FormatFloat(QString(width, '0'), value.AsFloat() * 100);
}

void CheckColumns(const std::vector<std::pair<int, int>>& spans, int length)
{
    int next = 1;
    for (const auto& [first, last] : spans) {
        if (first != next || last < first)
            Raise(QString("Registro mal definido: colunas %1-%2 depois da coluna %3.")
                      .arg(first)
                      .arg(last)
                      .arg(next - 1));
        next = last + 1;
    }
    if (next != length + 1)
        Raise(QString("Registro mal definido: termina na coluna %1, e não na %2.").arg(next - 1).arg(length));
}

QString CheckedConstant(const char* text, int first, int last)
{
    const QString constant = text;
    if (constant.size() != last - first + 1)
        Raise(QString("Registro mal definido: \"%1\" nas colunas %2-%3.").arg(constant).arg(first).arg(last));
    return constant;
}

QString Cut(const QString& line, int first, int last)
{
    return Copy(line, first, last - first + 1);
}
