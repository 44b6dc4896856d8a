// The words in which a binding class declares its members. Each member is named by its tag, and gives `Get_<tag>`;
// texts and attributes give `Set_<tag>` too. The alternatives of a choice stand side by side, and nothing enforces one.
//
// A class adds no data, so `TXMLDup{node}` views any node as one.
#pragma once

#include "bindings/Node.h"

/// Child elements that hold a text.
#define XML_TEXT(...) XML_EACH(XML_TEXT_MEMBER, __VA_ARGS__)

#define XML_ATTRIBUTE(...) XML_EACH(XML_ATTRIBUTE_MEMBER, __VA_ARGS__)

/// A child element that has a class. Where the element repeats, this is the first.
#define XML_CHILD(tag, Class)                                                                                          \
    Class Get_##tag() const                                                                                            \
    {                                                                                                                  \
        return {Child(#tag)};                                                                                          \
    }

/// Child elements whose class is TXML and the tag.
#define XML_CHILDREN(...) XML_EACH(XML_NAMESAKE_MEMBER, __VA_ARGS__)

/// A repeated child element.
#define XML_LIST(tag, List)                                                                                            \
    List Get_##tag() const                                                                                             \
    {                                                                                                                  \
        return Items(#tag);                                                                                            \
    }

#define XML_TEXT_MEMBER(tag)                                                                                           \
    QString Get_##tag() const                                                                                          \
    {                                                                                                                  \
        return ChildText(#tag);                                                                                        \
    }                                                                                                                  \
    void Set_##tag(const QString& text) const                                                                          \
    {                                                                                                                  \
        SetChildText(#tag, text);                                                                                      \
    }

#define XML_ATTRIBUTE_MEMBER(name)                                                                                     \
    QString Get_##name() const                                                                                         \
    {                                                                                                                  \
        return Attribute(#name);                                                                                       \
    }                                                                                                                  \
    void Set_##name(const QString& text) const                                                                         \
    {                                                                                                                  \
        SetAttribute(#name, text);                                                                                     \
    }

#define XML_NAMESAKE_MEMBER(tag) XML_CHILD(tag, TXML##tag)

// Applies `member` to each tag. A macro cannot call itself, so each step leaves the next one to a later scan; there are
// scans for two dozen tags, and a longer list does not compile.
#define XML_EACH(member, ...) XML_SCAN(XML_SCAN(XML_STEP(member, __VA_ARGS__)))
#define XML_STEP(member, tag, ...) member(tag) __VA_OPT__(XML_NEXT_STEP XML_PARENTHESES(member, __VA_ARGS__))
#define XML_NEXT_STEP() XML_STEP
#define XML_PARENTHESES ()
#define XML_SCAN(...) XML_SCAN3(XML_SCAN3(XML_SCAN3(__VA_ARGS__)))
#define XML_SCAN3(...) XML_SCAN1(XML_SCAN1(XML_SCAN1(__VA_ARGS__)))
#define XML_SCAN1(...) __VA_ARGS__
