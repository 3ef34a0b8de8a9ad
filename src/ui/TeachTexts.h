// The texts of the teaching tools (the study panel, its explanations, checks, solutions and loops), each kept as a
// hidden component of the main window so that the language files translate it, and the sentences made of them:
// a term's findings, a cell that differs, a loop's shape. Patterns hold their numbers and terms as %1, %2, ...
#pragma once

#include "engine/teach/AnswerCheck.h"
#include "engine/teach/LoopCheck.h"
#include "engine/teach/TermExplanation.h"
#include "map/GlueMethod.h"
#include "map/MapSnapshot.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QAction;

namespace tessel::ui {

/// How the terms of one map are written: its names and shape, and the form of its terms.
struct TermWriting {
    MapSnapshot map;
    TGlueMethod method = gmDNF;

    int variableCount() const { return map.shape.variableCount; }
    std::string text(const Cube& term) const;
};

class TeachTexts : public QObject {
    Q_OBJECT
public:
    /// The holders become children of \a owner, a component of the main window.
    explicit TeachTexts(QObject* owner);

    QString Text(const char* name) const;

    /// A term in quotes, or the words for the whole map when it has no literal.
    QString QuotedTerm(const TermWriting& writing, const Cube& term) const;
    /// Set numbers as a set list ("0-3, 8").
    static QString SetList(const CellSet& cells);

    /// The lines of one term's explanation, after its heading.
    QStringList Explanation(const TermWriting& writing, const TermExplanation& e) const;
    /// The heading of the verdict on an answer.
    QString Verdict(const AnswerCheck& check) const;
    QString Difference(const CellDifference& difference) const;
    /// "«X1*X2»: implicant, prime, needed", for term \a judged written as \a written.
    QString TermFindings(const TermWriting& writing, const QString& written, const AnswerJudgement& judged,
        const std::optional<Cube>& region) const;
    QString CostLine(const AnswerCheck& check) const;
    /// "Loop 2: ..." for loop \a index (from 0) and what the check found of it.
    QString LoopLine(const TermWriting& writing, int index, const LoopVerdict& loop, const LoopsCheck& check) const;

signals:
    /// A language file gave some of the texts new words: what shows them is shown again.
    void Changed();

private:
    QAction* holder(const char* name) const;
    QString literal(const TermWriting& writing, const Cube& term, int variable) const;
    QString implicantWord(const TermWriting& writing, bool prime) const;

    QObject* m_owner;
};

} // namespace tessel::ui
