// A program built like the others but without a version resource.
int main() {
    return 0;
}
