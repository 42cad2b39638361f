# bash completion for murivista
# SPDX-License-Identifier: GPL-3.0-or-later

_murivista() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
    # bash splits --home=DIR at the equals sign.
    if [[ $cur == = ]]; then
        cur=
    elif [[ $prev == = && $COMP_CWORD -ge 2 ]]; then
        prev=${COMP_WORDS[COMP_CWORD - 2]}
    fi
    case $prev in
    --home)
        mapfile -t COMPREPLY < <(compgen -d -- "$cur")
        return
        ;;
    --set)
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
        return
        ;;
    esac
    local options='--home --change --previous --settings --pause --resume --set --current
        --quit --help -h --version'
    mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
}
complete -o filenames -F _murivista murivista
