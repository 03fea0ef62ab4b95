# Bash completion for tallamor-cli: its commands, each command's options, the
# keypads after --keypad, the word kinds after --kinds (a comma-separated list)
# and file names after --save, --dict and --words.

_tallamor_cli() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=${COMP_WORDS[COMP_CWORD - 1]}
    local command="" i
    for ((i = 1; i < COMP_CWORD; i++)); do
        case ${COMP_WORDS[i]} in
            words | number | vanity)
                command=${COMP_WORDS[i]}
                break
                ;;
        esac
    done

    # An option's value, given as the next word or after "=".
    local option=$prev value=$cur
    if [[ $cur == --*=* ]]; then
        option=${cur%%=*}
        value=${cur#*=}
    elif [[ $cur == = && $prev == --* ]]; then
        value=""
    elif [[ $prev == = ]] && ((COMP_CWORD > 1)); then
        option=${COMP_WORDS[COMP_CWORD - 2]}
    fi
    case $option in
        --keypad)
            mapfile -t COMPREPLY < <(compgen -W "classic modern" -- "$value")
            return
            ;;
        --kinds)
            # Complete the last kind of the list with a kind not yet chosen.
            local chosen="" last=$value kinds="" kind
            if [[ $value == *,* ]]; then
                chosen=${value%,*},
                last=${value##*,}
            fi
            for kind in words names abbreviations; do
                [[ ,$chosen == *,$kind,* ]] || kinds+=" $kind"
            done
            mapfile -t COMPREPLY < <(compgen -P "$chosen" -W "$kinds" -- "$last")
            return
            ;;
        --save | --dict | --words)
            compopt -o filenames 2>/dev/null
            mapfile -t COMPREPLY < <(compgen -f -- "$value")
            return
            ;;
        --limit | --level | --min-length | --word)
            COMPREPLY=()
            return
            ;;
    esac

    local options
    case $command in
        words) options="--upper --count --save --keypad --help" ;;
        number) options="--keypad --help" ;;
        vanity)
            options="--limit --keypad --level --dict --min-length --whole --kinds"
            options+=" --word --words --allow-offensive --json --score --help"
            ;;
        *)
            if [[ $cur == -* ]]; then
                options="--help --version"
            else
                mapfile -t COMPREPLY < <(compgen -W "words number vanity" -- "$cur")
                return
            fi
            ;;
    esac
    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
    else
        COMPREPLY=()  # a number or a word: nothing to offer
    fi
}
complete -F _tallamor_cli tallamor-cli
