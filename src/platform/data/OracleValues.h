// Values and columns to and from Qt's SQL drivers.
#pragma once

#include "platform/data/Session.h"

#include <QVariant>

class QSqlField;

ColumnInfo DescribeColumn(const QSqlField& field);

/// An empty text is Null, as it is to Oracle.
Variant FromDriver(const QVariant& value);

/// With `mayComeBack`, there is room for the text that a block writes into the variable.
QVariant ToDriver(const Binding& binding, bool mayComeBack);
