# fish completion for murivista
# SPDX-License-Identifier: GPL-3.0-or-later

complete -c murivista -f
complete -c murivista -s h -l help -d 'Show the help text'
complete -c murivista -l version -d 'Show the version'
complete -c murivista -l home -x -a '(__fish_complete_directories)' -d 'Keep the library, settings and thumbnails in DIR'
complete -c murivista -l change -d 'Change to the next wallpaper now'
complete -c murivista -l previous -d 'Go back to the wallpaper shown before'
complete -c murivista -l settings -d 'Open the library window'
complete -c murivista -l pause -d 'Stop the timer'
complete -c murivista -l resume -d 'Start the timer again'
complete -c murivista -l set -r -F -d 'Show this picture now'
complete -c murivista -l current -d "Print the current picture's path, folder and style"
complete -c murivista -l quit -d 'End Murivista'
