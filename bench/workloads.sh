# Working folders of the bench, made from the full CANOPEX data in bench/data.
# Sourced by the bench scripts; `data` must name bench/data and `work` the
# folder the working folders go in.

# make_folder NAME FILTER PARAMETERS SETTINGS DESCRIPTOR_SETTINGS COMBINATIONS
#   FILTER is an awk condition on the ID ($1).
make_folder() {
  local dir=$work/$1
  rm -rf "$dir"
  mkdir -p "$dir/settings" "$dir/input_data" "$dir/errors"
  awk -F'\t' "$2" "$data/nenorm_deskriptory_povodi.txt" >"$dir/input_data/nenorm_deskriptory_povodi.txt"
  awk -F'\t' "$2" "$data/$3" >"$dir/input_data/parametry_modelu.txt"
  echo "$4" >"$dir/settings/settings_clus.txt"
  echo "$5" >"$dir/settings/settings_deskriptory.txt"
  printf '%s\n' "$6" >"$dir/settings/kombinace_deskriptoru.txt"
}

# The first 40 4-subsets, in lexicographic order, of {1,2,3,6,7,9,10,16}.
first_subsets() {
  local s=(1 2 3 6 7 9 10 16) count=0 a b c d
  for ((a = 0; a < 8; a++)); do for ((b = a + 1; b < 8; b++)); do
    for ((c = b + 1; c < 8; c++)); do for ((d = c + 1; d < 8; d++)); do
      ((count < 40)) && printf '%s\t%s\t%s\t%s\n' "${s[a]}" "${s[b]}" "${s[c]}" "${s[d]}"
      count=$((count + 1))
    done; done
  done; done
}

# setup_workload W1|W2|W3: the working folder $work/<name>.
setup_workload() {
  case $1 in
    W1) make_folder W1 '$1 % 10 == 1' parametry_modelu_gr4jcn.txt '1 2.0 1 1.5 1 0.9 0.15 1 0' '4 6' "$(first_subsets)" ;;
    W2) make_folder W2 '1' parametry_modelu_gr4jcn.txt '1 2.0 1 1.3 2 0.9 0.1 1 0' '5 4' $'1\t6\t7\t9\t16\n2\t3\t6\t9\t12' ;;
    W3) make_folder W3 '$1 <= 2000' parametry_modelu_hmets.txt '1 2.0 1 4.0 1 0.9 0.05 1 0' '7 6' $'1\t4\t6\t7\t9\t10\t15' ;;
    *) echo "unknown workload $1" >&2; return 1 ;;
  esac
}

# comparison_rows FILE [AWK]: the rows of the schemes of a comparison file
# (srovnani_<N>.txt, not the sweep), each with its targets, its score and
# interval under the percent and the spread measure (whichever the ranking
# measures by) and the shares with their verdicts; AWK adds rules, which find
# the columns by name in c[] and the measures' suffixes in p and s.
comparison_rows() {
  awk -F'\t' '
    NR == 1 {
      for (i = 1; i <= NF; i++) c[$i] = i
      if ("skore_rozpeti" in c) { p = ""; s = "_rozpeti" } else { p = "_procenta"; s = "" }
      next
    }
    $1 !~ /_k[0-9]+$/ {
      printf "%-28s %6s  %8s (%s - %s)  %8s (%s - %s)  %s %s | %s %s\n", $1, $c["povodi"], $c["skore" p],
        $c["skore_p05" p], $c["skore_p95" p], $c["skore" s], $c["skore_p05" s], $c["skore_p95" s],
        $c["podil_lepsi_1" p], $c["verdikt" p], $c["podil_lepsi_1" s], $c["verdikt" s]
    }
    '"${2:-}" "$1"
}
