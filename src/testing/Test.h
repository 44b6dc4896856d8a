// Included by every test: GoogleTest, readable failure messages for our value types, and EXPECT_ERROR.
#pragma once

#include "platform/core/Errors.h"
#include "platform/core/Variant.h"
#include "testing/Paths.h"

#include <gtest/gtest.h>

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
void PrintTo(const Variant& value, std::ostream* out);
void PrintTo(Currency value, std::ostream* out);
void PrintTo(TDateTime value, std::ostream* out);
/// How a property shows a case that it could not hold for.
inline void showValue(const QString& text, std::ostream& out)
{
    PrintTo(text, &out);
}
std::ostream& operator<<(std::ostream& out, const QString& text);

testing::AssertionResult Contains(const QString& text, const QString& part);
testing::AssertionResult Raises(const std::function<void()>& action, const QString& part);

#define EXPECT_CONTAINS(text, part) EXPECT_TRUE(Contains(text, part))

/// The statement raises an Exception whose message holds `part`.
#define EXPECT_ERROR(statement, part) EXPECT_TRUE(Raises([&] { (void)(statement); }, part))

/// The same, of that class or one derived from it.
template <class Error>
testing::AssertionResult RaisesAs(const std::function<void()>& action, const QString& part)
{
    try {
        action();
    } catch (const Error& error) {
        return Contains(error.Message(), part);
    } catch (const Exception& error) {
        return testing::AssertionFailure() << "raised another class: " << error.Message();
    }
    return testing::AssertionFailure() << "raised nothing";
}
#define EXPECT_ERROR_AS(statement, Error, part) EXPECT_TRUE(RaisesAs<Error>([&] { (void)(statement); }, part))
