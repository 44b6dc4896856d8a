// One line of a report model, taken apart. Only for the print layer itself.
#pragma once

#include <QStringList>

#include <optional>

/// Each reading takes its word out of the line, so that whatever nobody asked for is left to be refused.
class ModelLine {
public:
    template <class T>
    using Choices = std::initializer_list<std::pair<const char*, T>>;

    ModelLine(int number, const QString& text);

    bool IsEmpty() const { return words.isEmpty(); }
    const QString& Peek() const { return words.first().text; }

    /// The next word, whatever it is.
    QString Take(const QString& what);
    double TakeNumber(const QString& what) { return ToNumber(Take(what)); }
    /// Takes a bare word wherever it stands.
    bool Flag(const QString& name);
    /// Takes all of these bare words, and gives the value of the one that stands last.
    template <class T>
    void ReadFlags(T& value, Choices<T> choices)
    {
        for (const Word& word : std::as_const(words))
            for (const auto& [name, meaning] : choices)
                if (!word.quoted && word.text == name)
                    value = meaning;
        for (const auto& choice : choices)
            Flag(choice.first);
    }
    /// Takes a `name=value` wherever it stands.
    std::optional<QString> Option(const QString& name);
    void Read(const QString& name, double& value);
    void Read(const QString& name, QString& value);
    void Read(const QString& name, bool& value) { value |= Flag(name); }

    template <class T>
    T Choose(const QString& word, Choices<T> choices) const
    {
        for (const auto& [name, value] : choices)
            if (word == name)
                return value;
        Fail("valor desconhecido: " + word);
    }

    /// The line's words go after those of a named style, and so win over them.
    void Prepend(const ModelLine& style) { words = style.words + words; }
    double ToNumber(const QString& word) const;
    void RequireEnd() const;
    [[noreturn]] void Fail(const QString& reason) const;

private:
    struct Word {
        QString text;
        bool quoted = false; // from its first character
    };

    int number;
    QList<Word> words;
};
