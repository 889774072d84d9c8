// Where macro expansion could have handed a definition's tokens to a derive
// as fragments, and the tokens rewritten that way.
//
// `$t:ty`, `$p:path`, `$e:expr`, `$l:literal`, `$b:block`, `$l:lifetime`,
// `$v:vis` and `$m:meta` reach a derive as one group without delimiters
// around the fragment's tokens (an empty one for an inherited `$v:vis`);
// `$i:ident` arrives as the identifier itself and so is left out.
#pragma once

#include "containers/vector.hpp"

#include "syntax/ast.hpp"

namespace zelto::fuzz {

// A run of tokens that a fragment could have produced: from the tree whose
// first span is `first` (a group's opening delimiter) to the tree whose last
// span is `last`. An empty site is an inherited visibility: an empty group
// before the tree at `first`.
struct FragmentSite {
    syntax::Span first;
    syntax::Span last;
    bool empty = false;
};

// Every site of `input`, which was parsed from `tokens`, outer sites before
// the ones inside them. Sites are told apart by spans, so those at a span
// that more than one token shares (a doc comment) are left out.
zelto::syntax::Vector<FragmentSite> fragment_sites(const syntax::DeriveInput& input, const syntax::TokenStream& tokens);

// `tokens` with each of `sites` in a group without delimiters, whose open
// and close are its first and last token's spans.
syntax::TokenStream wrap_sites(const syntax::TokenStream& tokens, const zelto::syntax::Vector<FragmentSite>& sites);

// `tokens` with every invisible group spliced into its surroundings.
syntax::TokenStream without_invisible_groups(const syntax::TokenStream& tokens);

}  // namespace zelto::fuzz
