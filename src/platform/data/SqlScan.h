// Telling the bind variables of a statement from its comments and literals.
#pragma once

#include <QStringList>

#include <vector>

struct SqlPiece {
    enum Kind { Code, Quoted, Comment, Parameter };

    Kind kind;
    QStringView text; ///< of a parameter, with its colon
};

/// The pieces point into `sql`. "::" outside comments and literals stands for one colon, and gives one.
std::vector<SqlPiece> SplitSql(QStringView sql);

/// Each name once, in order of first appearance.
QStringList ParameterNames(const QString& sql);

/// The text as the database gets it.
QString SessionText(const QString& sql);

/// The first word outside comments, in capitals.
QString FirstKeyword(const QString& sql);
