// What the user can type into a plain edit or memo that names the column it writes: no more than the column holds.
//
//     ExpectEachTakesWhatItsColumnHolds(user, {{tela.Edit7, 10}, {tela.Memo1, 2000}});
#pragma once

#include "platform/ui/Edits.h"
#include "testing/User.h"

#include <gtest/gtest.h>

struct EditOfColumn {
    TControl& edit;
    int holds; ///< characters, or the digits of a number
};

/// Types one digit more than each column holds, and expects the edit to keep what the column holds. Digits suit text
/// and number edits alike. Each edit then gets back what it showed, so that the checks of leaving it see that.
inline void ExpectEachTakesWhatItsColumnHolds(User& user, std::initializer_list<EditOfColumn> edits)
{
    for (const EditOfColumn& each : edits) {
        auto* line = dynamic_cast<TCustomEdit*>(&each.edit);
        auto* memo = dynamic_cast<TMemo*>(&each.edit);
        ASSERT_TRUE(line || memo) << "not an edit: " << each.edit.Name.toStdString();
        const QString before = line ? line->Text() : memo->Text();
        user.Type(each.edit, QString(each.holds + 1, '7'));
        EXPECT_EQ(line ? line->Text() : memo->Text(), QString(each.holds, '7'))
            << "in " << each.edit.Name.toStdString();
        if (line)
            line->SetText(before);
        else
            memo->SetText(before);
    }
}
