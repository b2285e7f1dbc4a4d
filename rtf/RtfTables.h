#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>

namespace lettrix::rtf {

// The font table: "{\fonttbl{\f0\fswiss Arial;}{\f1 Times New Roman;}}".
// Each entry is selected by \fN and named by the text up to its semicolon.
class RtfFontTable {
  public:
    void select(std::int32_t number);
    void addText(QByteArrayView text);
    QString family(int number) const { return names_.value(number); }

  private:
    QHash<int, QString> names_;
    int current_ = -1;
    QByteArray name_;
};

// The colour table: "{\colortbl;\red255\green0\blue0;}". Entries are
// numbered from 0 in the order of their semicolons; an entry without
// components (usually the first) is the automatic colour.
class RtfColourTable {
  public:
    // Returns false when the word is not a colour component.
    bool applyWord(const QByteArray& word, std::int32_t parameter);
    void addText(QByteArrayView text);
    QColor colour(int number) const { return colours_.value(number); }

  private:
    QList<QColor> colours_;
    int red_ = 0;
    int green_ = 0;
    int blue_ = 0;
    bool hasComponent_ = false;
};

}  // namespace lettrix::rtf
