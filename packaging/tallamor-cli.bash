# Bash completion for tallamor-cli: its commands, each command's options, the
# keypads after --keypad, the word kinds after --kinds (a comma-separated list),
# the orders after --order, and file names after --save, --dict and --words and
# for the list that rank and find read.

_tallamor_cli() {
    local cur=${COMP_WORDS[COMP_CWORD]}
    local prev=${COMP_WORDS[COMP_CWORD - 1]}
    local command="" i
    for ((i = 1; i < COMP_CWORD; i++)); do
        case ${COMP_WORDS[i]} in
            words | number | vanity | rank | find)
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
            local keypads="classic modern"
            [[ $command == find ]] && keypads+=" both"
            mapfile -t COMPREPLY < <(compgen -W "$keypads" -- "$value")
            return
            ;;
        --order)
            mapfile -t COMPREPLY < <(compgen -W "score input" -- "$value")
            return
            ;;
        --lang)
            mapfile -t COMPREPLY < <(compgen -W "en de fr es nl it pt sv" -- "$value")
            return
            ;;
        --country)
            # The countries whose numbers are most often sold as words; any
            # two-letter code is taken.
            mapfile -t COMPREPLY < <(compgen -W "US GB IE AU NZ ZA DE AT CH NL BE FR ES IT PT SE NO DK" -- "${value^^}")
            return
            ;;
        --kinds)
            # Complete the last kind of the list with a kind not yet chosen.
            local chosen="" last=$value kinds="" kind
            if [[ $value == *,* ]]; then
                chosen=${value%,*},
                last=${value##*,}
            fi
            for kind in words names abbreviations brands; do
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
        --limit | --level | --min-length | --word | --with | --column | --top | --min-score | --jobs)
            COMPREPLY=()
            return
            ;;
    esac

    local options
    case $command in
        words) options="--upper --count --save --keypad --help" ;;
        number) options="--keypad --help" ;;
        vanity)
            options="--limit --keypad --level --dict --min-length --whole --country --kinds"
            options+=" --word --words --allow-offensive --lang --ascii --json --score --help"
            ;;
        rank | find)
            options="--column --top --min-score --json --order --jobs --keypad --level --dict"
            options+=" --kinds --word --words --allow-offensive --lang --ascii --min-length --whole"
            options+=" --country --quiet --help"
            [[ $command == rank ]] && options+=" --with"
            ;;
        *)
            if [[ $cur == -* ]]; then
                options="--help --version"
            else
                mapfile -t COMPREPLY < <(compgen -W "words number vanity rank find" -- "$cur")
                return
            fi
            ;;
    esac
    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
    elif [[ $command == rank ]] || { [[ $command == find ]] && _tallamor_cli_after_pattern; }; then
        compopt -o filenames 2>/dev/null  # the list of numbers
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
    else
        COMPREPLY=()  # a number, a word or a pattern: nothing to offer
    fi
}

# Whether find's PATTERN comes before the word being completed: a word after
# find that is no option and no option's value.
_tallamor_cli_after_pattern() {
    local i seen=""
    for ((i = 1; i < COMP_CWORD; i++)); do
        case ${COMP_WORDS[i]} in
            find) seen=find ;;
            --column | --top | --min-score | --order | --jobs | --keypad | --level | --dict | \
                --kinds | --word | --words | --min-length)
                ((i++))
                ;;
            -*) ;;
            *) [[ $seen == find ]] && return 0 ;;
        esac
    done
    return 1
}
complete -F _tallamor_cli tallamor-cli
