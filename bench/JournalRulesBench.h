#pragma once

namespace zt::bench {

// The journal's row rules over generated entries, printed as entries per second, then one text
// of 1 MB through the text rules.
void journalRulesSection(int count, int rounds);

} // namespace zt::bench
