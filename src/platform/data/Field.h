// One column of a data set's current row.
#pragma once

#include "platform/core/Event.h"
#include "platform/data/Session.h"

#include <memory>

class TDataSet;

/// A field keeps its identity, settings and handlers while its data set is closed and reopened.
///
///     if (Q_Veiculo["BLOQUEADO"].AsInteger() == 1) ...
///     MainTable["PLACA"] = Q_Veiculo["PLACA"];
class TField {
public:
    TField(const TField&) = delete;

    const QString& FieldName() const;
    FieldType DataType() const;
    int Size() const;
    /// The digits of a number column, and those after its decimal mark; 0 where the database does not tell.
    int Precision() const;
    int Scale() const;
    TDataSet& DataSet() const;

    Variant Value() const;
    operator Variant() const { return Value(); }
    /// The value as it was read from the database.
    Variant OldValue() const;

    bool IsNull() const;
    bool AsBoolean() const;
    qint64 AsInteger() const;
    double AsFloat() const;
    Currency AsCurrency() const;
    TDateTime AsDateTime() const;
    QString AsString() const;
    QByteArray AsBytes() const;

    /// The value as a grid shows it: through DisplayFormat or EditMask.
    QString DisplayText() const;
    /// The same for a value of another row.
    QString DisplayText(const Variant& value) const;
    /// The value as an edit holds it, and back.
    QString EditText() const;
    void SetEditText(const QString& text);

    /// Converts to the field's type or raises; "" and "no date" are Null, and a text is cut to Size(). A number with
    /// more digits before its decimal mark than its column holds is refused, naming the field, before the database
    /// refuses it in its own words.
    /// The data set must be in edit or insert state.
    TField& operator=(const Variant& value);
    /// Copies the value.
    TField& operator=(const TField& other);
    void Clear();

    QString DisplayLabel;
    QString DisplayFormat;
    QString EditMask;
    bool ReadOnly = false;
    bool Required = false;

    /// What the code that made the field keeps about it, such as the document paths that it stands for. The field owns
    /// it, and keeps it while the set is closed and opened again.
    struct Extra {
        virtual ~Extra();
    };
    std::unique_ptr<Extra> Data;
    /// The kept data as the type it was made as, or null.
    template <class T>
    T* DataAs() const
    {
        return dynamic_cast<T*>(Data.get());
    }

    /// Sees the new value, and refuses it by raising.
    Event<TField&> OnValidate;
    Event<TField&> OnChange;

private:
    friend class TDataSet;

    TField(TDataSet& set, const QString& name);

    const Variant& Current() const;
    Variant Converted(const Variant& value) const;
    QString Label() const;

    TDataSet& set;
    ColumnInfo info;
    int column = -1; ///< in the rows; -1 while the data set has no such column
    bool calculated = false;
};
