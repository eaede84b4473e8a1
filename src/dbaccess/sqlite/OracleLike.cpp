/*
 * Compiles an Oracle-style LIKE pattern once into a list of steps, then tests texts against it.
 * The constructor splits the pattern into code points and checks the optional escape. It records
 * each character as a literal, a single-character wildcard or a run wildcard. matches walks those
 * steps over the text's code points and keeps one point to return to.
 */
#include "OracleLike.h"

#include "dbaccess/DbError.h"

#include <QList>

namespace dbaccess::sqlite {

namespace {

std::u32string characters(QStringView text) {
    std::u32string result;
    // The UTF-16 length is an upper bound on the code-point count, so one reservation suffices.
    result.reserve(size_t(text.size()));
    // toUcs4 joins surrogate pairs, so a character outside the BMP is one element and "_" consumes
    // it whole.
    for (const char32_t c : text.toUcs4())
        result.push_back(c);
    return result;
}

} // namespace

LikePattern::LikePattern(QStringView pattern, std::optional<QStringView> escape) {
    std::optional<char32_t> escapeCharacter;
    if (escape) {
        const std::u32string e = characters(*escape);
        if (e.size() != 1)
            throw DbError(
                QStringLiteral("ORA-01425: escape character must be character string of length 1"));
        escapeCharacter = e.front();
    }
    const std::u32string chars = characters(pattern);
    for (size_t i = 0; i < chars.size(); ++i) {
        const char32_t c = chars[i];
        if (escapeCharacter && c == *escapeCharacter) {
            const bool escapable =
                i + 1 < chars.size() &&
                (chars[i + 1] == U'%' || chars[i + 1] == U'_' || chars[i + 1] == *escapeCharacter);
            if (!escapable)
                throw DbError(QStringLiteral("ORA-01424: missing or illegal character following "
                                             "the escape character"));
            // The pre-increment skips past the escaped character, which becomes a literal: with
            // escape "\", pattern "a\%" gives Literal a, Literal %.
            m_steps.push_back({Kind::Literal, chars[++i]});
        } else if (c == U'%') {
            m_steps.push_back({Kind::AnyRun, c});
        } else if (c == U'_') {
            m_steps.push_back({Kind::AnyOne, c});
        } else {
            m_steps.push_back({Kind::Literal, c});
        }
    }
}

bool LikePattern::matches(QStringView text) const {
    const std::u32string chars = characters(text);
    // Only the last "%" ever needs to be retried: on a mismatch it swallows one character
    // more, so the scan needs neither recursion nor memory.
    size_t step = 0;
    size_t at = 0;
    std::optional<size_t> runStep;
    size_t runResume = 0;
    while (at < chars.size()) {
        if (step < m_steps.size() && m_steps[step].kind == Kind::AnyRun) {
            runStep = step++;
            runResume = at;
        } else if (step < m_steps.size() &&
                   (m_steps[step].kind == Kind::AnyOne || m_steps[step].character == chars[at])) {
            ++step;
            ++at;
        } else if (runStep) {
            step = *runStep + 1;
            // Example: steps [AnyRun, b] against "ab". "a" mismatches b, so the scan returns to
            // step 1 with at=1, and "b" then matches.
            at = ++runResume;
        } else {
            return false;
        }
    }
    // Trailing "%" steps match an empty rest, so "a%" matches "a".
    while (step < m_steps.size() && m_steps[step].kind == Kind::AnyRun)
        ++step;
    return step == m_steps.size();
}

} // namespace dbaccess::sqlite
