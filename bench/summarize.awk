# The counts of VARNOK -S, as plainly as awk can make them: label, entries, passes, failures.
$3 == "|" && $5 ~ /^Entry/ { entries[$4]++ }
$3 == "|" && $5 ~ /^Exit/ {
    label = $4
    getline
    if ($1 == "PASS") passes[label]++
    else if ($1 == "FAIL") failures[label]++
}
END { for (label in entries) print label, entries[label], passes[label] + 0, failures[label] + 0 }
