// Values and columns to and from Qt's SQL drivers.
#pragma once

#include "platform/data/Session.h"

#include <QVariant>

class QSqlField;

/// A number column's digits are taken where they are Oracle's NUMBER(p, s), as `digits` says: another database's
/// driver may give a size that its numbers do not keep to.
ColumnInfo DescribeColumn(const QSqlField& field, bool digits);

/// An empty text is Null, as it is to Oracle.
Variant FromDriver(const QVariant& value);

/// With `mayComeBack`, there is room for the text that a block writes into the variable.
QVariant ToDriver(const Binding& binding, bool mayComeBack);
