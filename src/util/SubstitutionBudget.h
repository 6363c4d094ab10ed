// What variable substitution may add to one artefact: the bytes by which
// each substitution's output exceeds its input (0 when it does not), summed.
// The sum may grow until it exceeds both MIN_LIMIT and FACTOR times the
// input (the page description and the case's values): getLimit() is the
// larger of the two, and a sum beyond it is refused.
//
// Contract: the request level makes one per artefact and installs it with a
// Scope for the artefact's run; the input may still grow while it runs.
// StringFormat asks current() (null outside a run: no such bound) before it
// appends a piece and adds what the substitution added at its end. Scopes
// nest (a request started from inside another one counts on its own) and
// put the previous budget back on every way out. Neither is copied; one
// thread at a time, as the whole component.
#pragma once

#include <cstdint>

class SubstitutionBudget {
public:
    static constexpr uint64_t MIN_LIMIT = 16u * 1024u * 1024u;
    static constexpr uint64_t FACTOR = 64;

    explicit SubstitutionBudget(uint64_t input = 0);
    SubstitutionBudget(const SubstitutionBudget&) = delete;
    SubstitutionBudget& operator=(const SubstitutionBudget&) = delete;

    void addInput(uint64_t bytes);
    uint64_t getInput() const { return m_input; }
    uint64_t getLimit() const;
    uint64_t getAdded() const { return m_added; }
    // Whether the sum may grow by more bytes.
    bool allows(uint64_t more) const;
    void add(uint64_t bytes);

    // The budget of the artefact being made, or null.
    static SubstitutionBudget* current();

    class Scope {
    public:
        explicit Scope(SubstitutionBudget& budget);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        SubstitutionBudget* m_previous;
    };

private:
    uint64_t m_input;
    uint64_t m_added;
    static SubstitutionBudget* s_current;
};
