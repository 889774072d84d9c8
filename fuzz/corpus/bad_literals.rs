"\
    continued" '\u{10FFFF}' "\u{D800}" 'ab' 0b102 1e