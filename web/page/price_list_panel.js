// SPDX-License-Identifier: MIT
// The price-list panel: a file chosen with the button or dropped on the
// panel is shown by its name, the form gets what the page proposes from it,
// and "Previesť" converts it with the form as it stands, by brevina-convert's
// own program in a worker. The progress shows the file's name and a
// percentage, with "Zastaviť" beside it. The result is one sentence with the
// counts, the download named after the input, the totals, a button for each
// remedy the form can apply, and a table of the first problems; a wrong
// option is marked at its field. One live region (#priceStatus) tells a
// screen reader each step, politely; once a list is chosen, the panel's
// help states the rule of the conversion. The panel's data-run says which
// step it is at (chosen, converting, done, stopped, refused). The file
// never leaves the computer.
const problemColumns = ['Riadok', 'Stĺpec', 'Text bunky', 'Čo urobiť'];

class PriceListPanel {
  // `coreModule` is the compiled WebAssembly; `workerSource` the worker's
  // script: emscripten's loader and price_list_worker.js; `precisions` the
  // core's, which the choice of decimals offers.
  constructor(panel, coreModule, workerSource, precisions) {
    this.panel = panel;
    this.coreModule = coreModule;
    this.workerAddress = URL.createObjectURL(new Blob([workerSource], { type: 'text/javascript' }));
    this.chooser = panel.querySelector('#priceFile');
    this.chosen = panel.querySelector('#priceChosen');
    this.fileName = panel.querySelector('#priceFileName');
    this.convertButton = panel.querySelector('#priceConvert');
    this.running = panel.querySelector('#priceRunning');
    this.progressText = panel.querySelector('#priceProgressText');
    this.progress = panel.querySelector('#priceProgress');
    this.status = panel.querySelector('#priceStatus');
    this.result = panel.querySelector('#priceResult');
    this.file = null;
    this.invalid = [];
    buildPriceListForm(panel.querySelector('#priceOptions'), precisions);
    // Ready before the first list, so that a list waits for nothing else.
    this.startWorker();
    this.listen(panel);
  }

  listen(panel) {
    panel.querySelector('#priceChoose').addEventListener('click', () => this.chooser.click());
    this.chooser.addEventListener('change', () => {
      if (this.chooser.files.length > 0) this.choose(this.chooser.files[0]);
      this.chooser.value = '';
    });
    panel.addEventListener('dragover', (event) => {
      event.preventDefault();
      panel.classList.add('dropping');
    });
    panel.addEventListener('dragleave', () => panel.classList.remove('dropping'));
    panel.addEventListener('drop', (event) => {
      event.preventDefault();
      panel.classList.remove('dropping');
      const [file] = event.dataTransfer.files;
      if (file) this.choose(file);
    });
    this.convertButton.addEventListener('click', () => this.convert());
    panel.querySelector('#priceStop').addEventListener('click', () => this.stop());
  }

  startWorker() {
    this.worker = new Worker(this.workerAddress);
    this.worker.postMessage({ module: this.coreModule });
    this.busy = false;
  }

  // A list converting is ended at once: its worker goes, a fresh one waits.
  endRun() {
    if (this.busy) {
      this.worker.terminate();
      this.startWorker();
    }
    this.running.hidden = true;
  }

  // A new list: the last one's result goes first, then the form gets what
  // the page proposes from the list; "Previesť" waits for the proposal.
  async choose(file) {
    this.endRun();
    this.clearResult();
    this.file = file;
    this.fileName.textContent = `Cenník: ${file.name}`;
    this.chosen.hidden = false;
    // The rule, below the result, once there is a list to convert: the
    // page as it starts stays as short as a phone's screen.
    this.panel.querySelector('#priceRule').hidden = false;
    this.convertButton.disabled = true;
    this.panel.dataset.run = 'proposing';
    let proposal = '';
    try {
      proposal = await proposePriceListOptions(file);
    } finally {
      // A list chosen meanwhile has taken over; a proposal that failed
      // leaves the form as it was, to be set by hand.
      if (this.file === file) this.readyToConvert(file, proposal);
    }
  }

  // The proposal told in the panel's one live region, with what to do next.
  readyToConvert(file, proposal) {
    this.convertButton.disabled = false;
    this.panel.dataset.run = 'chosen';
    this.status.textContent = proposal === ''
      ? `Vybraný cenník ${file.name}: skontrolujte voľby a stlačte Previesť.`
      : `${proposal} Skontrolujte voľby a stlačte Previesť.`;
  }

  // Converts the list chosen with the form as it stands, always with the
  // totals.
  convert() {
    const file = this.file;
    const programArguments = [...priceListArguments(), '--total'];
    this.endRun();
    this.clearResult();
    this.busy = true;
    this.panel.dataset.run = 'converting';
    this.showProgress(file.name, 0);
    this.running.hidden = false;
    this.status.textContent = `Cenník ${file.name} sa prevádza.`;
    this.worker.onmessage = ({ data }) => {
      if ('progress' in data) this.showProgress(file.name, data.progress);
      else this.showResult(file.name, programArguments, data);
    };
    this.worker.onerror = (event) => this.showFailure(event.message);
    this.worker.postMessage({ file, arguments: programArguments });
  }

  stop() {
    this.endRun();
    this.panel.dataset.run = 'stopped';
    this.status.textContent = `Prevod cenníka ${this.file.name} sa zastavil; nič sa neuložilo.`;
  }

  showProgress(fileName, share) {
    this.progress.value = share;
    this.progressText.textContent = progressText(fileName, share);
  }

  clearResult() {
    if (this.download) URL.revokeObjectURL(this.download);
    this.download = null;
    this.result.replaceChildren();
    this.status.textContent = '';
    for (const { control, note } of this.invalid) {
      control.removeAttribute('aria-invalid');
      removeDescribedBy(control, note.id);
      note.remove();
    }
    this.invalid = [];
  }

  showResult(inputName, programArguments, { output, status, report }) {
    this.busy = false;
    this.running.hidden = true;
    this.panel.dataset.run = 'done';
    if (report.usage) {
      this.panel.dataset.run = 'refused';
      this.showUsageProblem(report.usage);
      return;
    }
    if (status >= 2) {
      this.status.textContent = status === 2 ? 'Prevod sa nezačal: voľby sa nedajú použiť.'
        : 'Súbor sa nedal prečítať celý; výsledok sa neuložil.';
      return;
    }
    this.status.textContent = countsSentence(report.summary, report.problems);
    const parts = [];
    // An empty list gives an empty file: nothing to download.
    if (output.size > 0) parts.push(this.downloadLink(output, convertedFileName(inputName, programArguments)));
    if (report.summary.totals) parts.push(totalsList(report.summary));
    parts.push(...formRemedies(report.problems).map((remedy) => this.remedyButton(remedy)));
    if (report.problems.length > 0) parts.push(...problemTable(report));
    this.result.replaceChildren(...parts);
  }

  downloadLink(output, name) {
    this.download = URL.createObjectURL(output);
    const link = document.createElement('a');
    link.id = 'priceDownload';
    link.href = this.download;
    link.download = name;
    link.textContent = `Stiahnuť ${name}`;
    return link;
  }

  // Sets the form's field as the remedy says and converts the list again.
  remedyButton(remedy) {
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'price-action price-remedy';
    button.textContent = remedy.button;
    button.addEventListener('click', () => {
      const control = document.getElementById(remedy.id);
      control.value = remedy.value;
      control.dispatchEvent(new Event('change', { bubbles: true }));
      // The button goes with the result it belongs to: the focus stays in
      // the panel, on the button that converts.
      this.convertButton.focus();
      this.convert();
    });
    return button;
  }

  // The field marked invalid, with the reason beside it.
  showUsageProblem(usage) {
    const notice = usageNotice(usage);
    if (notice.id === null) {
      this.status.textContent = `Prevod sa nezačal: ${notice.reason}`;
      return;
    }
    const control = document.getElementById(notice.id);
    const note = document.createElement('span');
    note.id = `${notice.id}Problem`;
    note.className = 'option-problem';
    note.textContent = notice.reason;
    control.parentElement.append(note);
    control.setAttribute('aria-invalid', 'true');
    addDescribedBy(control, note.id);
    this.invalid.push({ control, note });
    const label = document.querySelector(`label[for="${notice.id}"]`).textContent;
    this.status.textContent = `Prevod sa nezačal: opravte pole „${label}“. ${notice.reason}`;
  }

  showFailure(message) {
    this.endRun();
    this.panel.dataset.run = 'done';
    this.status.textContent = `Prevod zlyhal: ${message}`;
  }
}

// The totals as a list of terms and values.
function totalsList(summary) {
  const list = document.createElement('dl');
  list.id = 'priceTotals';
  list.className = 'price-totals';
  for (const [term, value] of totalsLines(summary)) {
    const row = document.createElement('div');
    const name = document.createElement('dt');
    name.textContent = term;
    const shown = document.createElement('dd');
    shown.textContent = value;
    row.append(name, shown);
    list.append(row);
  }
  return list;
}

function tableCell(tag, text, scope) {
  const cell = document.createElement(tag);
  if (scope) cell.scope = scope;
  cell.textContent = text;
  return cell;
}

// The table of the first problems, and how many more there are.
function problemTable({ problems, summary }) {
  const rows = problemRows(problems);
  const more = problemsBeyond(problems, summary);
  const table = document.createElement('table');
  table.id = 'priceProblems';
  table.className = 'price-problems';
  table.createCaption().textContent = more > 0 ? `Prvé riadky, ktoré sa nedali previesť (${rows.length})`
    : 'Riadky, ktoré sa nedali previesť';
  table.createTHead().insertRow().append(...problemColumns.map((title) => tableCell('th', title, 'col')));
  const body = table.createTBody();
  for (const { row, column, text, todo } of rows) {
    body.insertRow().append(tableCell('th', row, 'row'), tableCell('td', column), tableCell('td', text),
      tableCell('td', todo));
  }
  if (more === 0) return [table];
  const beyond = document.createElement('p');
  beyond.id = 'priceProblemsBeyond';
  beyond.textContent = `Ďalšie riadky, ktoré sa nedali previesť a tabuľka ich neukazuje: ${groupedNumber(more)}.`;
  return [table, beyond];
}
