/*
 * Keeps one active language and one catalogue per language for the whole process, and looks up
 * each text when asked.
 */
#include "platform/ui/Translation.h"

namespace {

int activeLanguage = Portuguese;
QHash<int, QHash<QString, QString>> catalogues;

} // namespace

QString Translated(const QString& text)
{
    const auto catalogue = catalogues.constFind(activeLanguage);
    return catalogue == catalogues.cend() ? text : catalogue->value(text, text);
}

int TLanguageDispatcher::ActiveLanguage() const
{
    return activeLanguage;
}

void TLanguageDispatcher::SetActiveLanguage(int language)
{
    activeLanguage = language;
}

void TLanguageDispatcher::SetCatalogue(int language, QHash<QString, QString> translations)
{
    // Replaces the language's whole catalogue; entries of an earlier one are not merged in.
    catalogues[language] = std::move(translations);
}
