#pragma once

#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

namespace dbaccess::sqlite {

// Oracle's LIKE: case-sensitive, "%" any run and "_" exactly one character (never one byte of
// an accented letter), with an optional escape character.
class LikePattern {
public:
    // Throws DbError with Oracle's message when the escape is not one character or is
    // followed by anything but "%", "_" or itself.
    LikePattern(QStringView pattern, std::optional<QStringView> escape);

    bool matches(QStringView text) const;

private:
    enum class Kind { Literal, AnyOne, AnyRun };
    struct Step {
        Kind kind;
        char32_t character;
    };
    std::vector<Step> m_steps;
};

} // namespace dbaccess::sqlite
