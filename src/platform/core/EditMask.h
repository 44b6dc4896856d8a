// Edit masks, such as "!99/99/0000;1;_" or "00\.000\-000;0; ".
#pragma once

#include <QString>

#include <vector>

/// The pattern, then whether the value holds the literals ("1", the default) or not ("0"), then the character shown in
/// an empty place. In the pattern: 0 and 9 are a digit, # a digit or sign, L and l a letter, A and a either, C and c
/// anything (0, L, A and C being required); > and < change the case of what follows; \ quotes a literal; ! puts a short
/// value at the right instead of the left.
class EditMask {
public:
    struct Place {
        QChar symbol;
        bool literal = false;
        int letterCase = 0; ///< 1 upper, -1 lower

        bool Accepts(QChar character) const;
        bool Required() const;
    };

    explicit EditMask(const QString& mask);

    const std::vector<Place>& Places() const { return places; }
    bool KeepsLiterals() const { return keepsLiterals; }
    QChar Blank() const { return blank; }

    /// The value as it is shown, with spaces in the empty places.
    QString Apply(const QString& value) const;
    /// The value that a shown text stands for.
    QString ValueOf(const QString& shown) const;
    /// Whether every place of a shown text holds what it must.
    bool IsComplete(const QString& shown) const;

private:
    std::vector<Place> places;
    bool keepsLiterals = true;
    bool alignsRight = false;
    QChar blank = '_';
};

QString FormatMaskText(const QString& mask, const QString& value);
