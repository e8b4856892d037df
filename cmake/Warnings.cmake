# Warnings on everywhere; the project keeps them at zero.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wno-unused-parameter)
