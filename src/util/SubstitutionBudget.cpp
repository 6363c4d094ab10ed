/*
 * Keeps two byte counts, input and added, that stop at the largest value instead of wrapping, and
 * derives the limit for one from the other. A Scope makes a budget current through a static
 * pointer and restores the previous one.
 */
#include "util/SubstitutionBudget.h"

#include <limits>

namespace {

const uint64_t LARGEST = std::numeric_limits<uint64_t>::max();

uint64_t sum(uint64_t a, uint64_t b) { return a > LARGEST - b ? LARGEST : a + b; }

} // namespace

SubstitutionBudget* SubstitutionBudget::s_current = nullptr;

SubstitutionBudget::SubstitutionBudget(uint64_t input) : m_input(input), m_added(0) {}

void SubstitutionBudget::addInput(uint64_t bytes) { m_input = sum(m_input, bytes); }

uint64_t SubstitutionBudget::getLimit() const {
    // Dividing first keeps the product from wrapping. 1 MiB of input allows 64 MiB; 100 KiB would
    // give 6.25 MiB, so MIN_LIMIT applies.
    const uint64_t multiple = m_input > LARGEST / FACTOR ? LARGEST : m_input * FACTOR;
    return multiple > MIN_LIMIT ? multiple : MIN_LIMIT;
}

bool SubstitutionBudget::allows(uint64_t more) const { return sum(m_added, more) <= getLimit(); }

void SubstitutionBudget::add(uint64_t bytes) { m_added = sum(m_added, bytes); }

SubstitutionBudget* SubstitutionBudget::current() { return s_current; }

SubstitutionBudget::Scope::Scope(SubstitutionBudget& budget) : m_previous(s_current) { s_current = &budget; }

SubstitutionBudget::Scope::~Scope() { s_current = m_previous; }
