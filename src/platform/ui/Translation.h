// The display language. Texts are written, stored and compared in Portuguese, and translated only as they are shown.
#pragma once

#include <QHash>
#include <QString>

enum Language { Portuguese = 1, Spanish = 2, English = 3 };

/// What the user reads for this text: its entry in the active language's catalogue, or else the text itself.
QString Translated(const QString& text);

/// A data module's handle on the display language, which the whole process shares.
class TLanguageDispatcher {
public:
    int ActiveLanguage() const;
    void SetActiveLanguage(int language);

    // Keyed by the Portuguese text.
    void SetCatalogue(int language, QHash<QString, QString> translations);
};
