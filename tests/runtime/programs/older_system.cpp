// Takes the place of DOSCALLS on a system that predates the large-file calls: all of its entries
// but those lead to the real ones, which its definition file does alone.
