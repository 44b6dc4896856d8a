/*
 * Prints the value types in GoogleTest's failure messages, and turns a text search or an expected
 * exception into an assertion result that explains itself.
 */
#include "testing/Test.h"

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text << '"';
}

// GoogleTest's own printing of a std::string quotes the bytes and escapes the unprintable ones.
void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

void PrintTo(const Variant& value, std::ostream* out)
{
    *out << (value.IsNull() ? "NULL" : value.AsString());
}

void PrintTo(Currency value, std::ostream* out)
{
    PrintTo(Variant(value), out);
}

void PrintTo(TDateTime value, std::ostream* out)
{
    PrintTo(Variant(value), out);
}

std::ostream& operator<<(std::ostream& out, const QString& text)
{
    return out << text.toStdString();
}

testing::AssertionResult Contains(const QString& text, const QString& part)
{
    return testing::AssertionResult(text.contains(part))
           << '"' << part.toStdString() << "\" sought in \"" << text.toStdString() << '"';
}

testing::AssertionResult Raises(const std::function<void()>& action, const QString& part)
{
    try {
        action();
    } catch (const Exception& error) {
        // Being raised is not enough: the message must hold the part. What is not an Exception
        // passes through to the caller.
        return Contains(error.Message(), part);
    }
    return testing::AssertionFailure() << "nothing was raised";
}
