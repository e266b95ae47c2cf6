// The fourteen help topics of the tips window: a title each and a text laid out for the
// window's fixed display (centred headings, numbered points, CR LF line breaks).
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace tips {

constexpr int TopicCount = 14;

// One heading of a topic with what follows it: an optional paragraph, the numbered points,
// an optional closing line.
struct TopicSection {
    QString heading;
    QString intro;
    QStringList points;
    QString closing;
};

// Lays sections out as the window shows them: blank lines, each heading centred with leading
// blanks (trailing blanks kept), an empty line, then paragraphs and numbered points wrapped
// with their continuation lines indented under the text.
QString LayoutTopic(const std::vector<TopicSection>& sections);

// Topic k (1 to 14): its title and its laid-out text; empty texts outside that range.
QString TopicTitle(int k);
QString TopicText(int k);

} // namespace tips
